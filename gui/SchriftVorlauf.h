#pragma once
// Linux: fontconfig reads its configuration, dozens of XML files, the first
// time a window needs a font: some ten milliseconds of every start. A second
// thread does that while the main thread connects to the window system; the
// program's first font request then finds it done. Elsewhere nothing happens.
#include <thread>

namespace quabit::gui {

class SchriftVorlauf {
public:
    SchriftVorlauf();
    ~SchriftVorlauf();
    SchriftVorlauf(const SchriftVorlauf&) = delete;
    SchriftVorlauf& operator=(const SchriftVorlauf&) = delete;

    // Waits for the thread. Call before the first font is used: fontconfig
    // would otherwise read its configuration a second time alongside.
    void warte();

private:
    std::thread faden_;
};

} // namespace quabit::gui
