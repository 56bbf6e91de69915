#include "platform/FontWarmUp.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <locale.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

FontWarmUp::FontWarmUp()
{
#if defined(__linux__)
    // fontconfig is a library of the window system's, loaded with it; looked
    // up by name, so the program does not link it itself.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init == nullptr)
        return;
    // The application object sets the process's locale from the environment
    // meanwhile, and fontconfig reads the numbers of its configuration by the
    // locale: the thread reads them under a "C" locale of its own, which that
    // change cannot reach halfway through (fontconfig reads the same values
    // in any locale).
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (c == locale_t(nullptr))
        return;
    try {
        m_thread = std::thread([init, c] {
            uselocale(c);
            init();
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(c);
        });
    } catch (...) {
        // No thread: the fonts are read when first asked for, as without this.
        freelocale(c);
        return;
    }
    // A new thread is queued on the processor of the thread that made it,
    // where it can wait its turn for milliseconds while the start-up keeps
    // that processor busy: it goes to the other processors the process may
    // use, where it runs at once.
    cpu_set_t cpus;
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_ISSET(here, &cpus)
        && CPU_COUNT(&cpus) > 1) {
        CPU_CLR(here, &cpus);
        pthread_setaffinity_np(m_thread.native_handle(), sizeof cpus, &cpus);
    }
#endif
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
