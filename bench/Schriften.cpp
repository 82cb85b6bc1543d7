#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
static QFont f(const char* fam, int px, bool bold, bool it=false){QFont x; x.setFamilies({QString::fromLatin1(fam), QStringLiteral("DejaVu Sans")}); x.setPixelSize(px); x.setBold(bold); x.setItalic(it); return x;}
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w; auto* l = new QVBoxLayout(&w);
    struct { const char* fam; int px; bool b; bool i; const char* t; } s[] = {
      {"Liberation Sans",14,false,false,"alte Struktur neue Struktur SIN ONE Einstellungen Hilfe minimieren Schließen"},
      {"Liberation Sans",12,false,false,"zeige Bit"},{"Liberation Sans",18,false,false,"SIN 8x0D pl / sl"},
      {"Liberation Sans",17,false,false," "},{"Comfortaa",33,true,false,"Quabit - vom Fehler zum Bit"},
      {"Quicksand",27,true,false,"700000 DB2. DBX 180.0"},{"Quicksand",16,true,false,"Kanal 8 : Vorschub- und Einlesesperre (Meldung nach Standard DB5)"},
      {"Quicksand",16,true,true,"Fehler"}};
    for (auto& e : s) { auto* lab = new QLabel(QString::fromUtf8(e.t)); lab->setFont(f(e.fam,e.px,e.b,e.i)); l->addWidget(lab); }
    w.resize(814, 311);
    w.show();
    return QApplication::exec();
}
