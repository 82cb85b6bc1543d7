#include "gui/SchriftVorlauf.h"

#include <system_error>

#if defined(QUABIT_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace quabit::gui {

SchriftVorlauf::SchriftVorlauf() {
#if defined(QUABIT_FONTCONFIG)
    try {
        faden_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the first font request reads the configuration itself.
    }
#endif
}

SchriftVorlauf::~SchriftVorlauf() {
    warte();
}

void SchriftVorlauf::warte() {
    if (faden_.joinable()) faden_.join();
}

} // namespace quabit::gui
