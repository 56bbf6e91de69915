#pragma once
// Where the fonts come from fontconfig (Linux), reading its configuration is
// the longest single step before the first window with text (several
// milliseconds). FontWarmUp reads it on a thread of its own while the
// application object is being made; wait() returns once it is read, and must
// come before any window asks for a font (a font asked for meanwhile would
// have the configuration read a second time, at once). Elsewhere, where the
// process has no fontconfig or where no thread can be started, it does
// nothing and the fonts are read when first asked for.
#include <thread>

namespace platform {

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void wait();

private:
    std::thread m_thread;
};

} // namespace platform
