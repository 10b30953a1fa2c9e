#include "engine/gl/context.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include <EGL/eglext.h>

#include "zelvo/error.h"

namespace zelvo::gl {
namespace {

/// GPUs first.
std::vector<EGLDeviceEXT> listDevices() {
    const auto query = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    const auto describe =
        reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
    constexpr EGLint maxDevices = 16;
    std::vector<EGLDeviceEXT> devices(maxDevices);
    EGLint count = 0;
    if (query == nullptr || describe == nullptr || query(maxDevices, devices.data(), &count) == EGL_FALSE) return {};
    devices.resize(static_cast<std::size_t>(count));
    std::stable_partition(devices.begin(), devices.end(), [&](EGLDeviceEXT device) {
        const char* extensions = describe(device, EGL_EXTENSIONS);
        return extensions == nullptr || std::string_view(extensions).find("software") == std::string_view::npos;
    });
    return devices;
}

/// Selects the ES API for the thread, and gives the app its own choice back.
class EsApi {
public:
    EsApi() { eglBindAPI(EGL_OPENGL_ES_API); }
    ~EsApi() { eglBindAPI(previous_); }

private:
    EGLenum previous_ = eglQueryAPI();
};

/// The displays that players initialised, with how many contexts each has. A display that the app had initialised
/// before is not in here: it is the app's to end.
struct OwnDisplays {
    std::mutex mutex;
    std::map<EGLDisplay, int> contexts;
};

OwnDisplays& ownDisplays() {
    static OwnDisplays displays;
    return displays;
}

}  // namespace

Context::Context() {
    const EsApi api;
    for (EGLDeviceEXT device : listDevices()) {
        if (tryDisplay(eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr))) return;
    }
    if (tryDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr))) return;
    throw Error("cannot start OpenGL ES 3.0: install the packages libegl-mesa0 and libgl1-mesa-dri");
}

// The last player on a display that players initialised ends it, which stops the driver's threads. Left running, they
// would still be winding down while the process exits.
Context::~Context() {
    eglDestroyContext(display_, context_);
    OwnDisplays& own = ownDisplays();
    const std::scoped_lock lock(own.mutex);
    const auto entry = own.contexts.find(display_);
    if (entry == own.contexts.end() || --entry->second > 0) return;
    own.contexts.erase(entry);
    eglTerminate(display_);
}

bool Context::tryDisplay(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY) return false;
    OwnDisplays& own = ownDisplays();
    const std::scoped_lock lock(own.mutex);
    // Querying a display that nobody has initialised fails.
    const bool initialisedElsewhere =
        !own.contexts.contains(display) && eglQueryString(display, EGL_VERSION) != nullptr;
    if (eglInitialize(display, nullptr, nullptr) == EGL_FALSE) return false;
    constexpr std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
    if (context_ == EGL_NO_CONTEXT) {
        if (!initialisedElsewhere && !own.contexts.contains(display)) eglTerminate(display);
        return false;
    }
    display_ = display;
    if (!initialisedElsewhere) ++own.contexts[display];
    return true;
}

Context::Scope::Scope(const Context& context)
    : ownDisplay_(context.display_),
      entered_(eglMakeCurrent(context.display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context.context_) == EGL_TRUE) {}

Context::Scope::~Scope() {
    eglMakeCurrent(context_ != EGL_NO_CONTEXT ? display_ : ownDisplay_, draw_, read_, context_);
}

}  // namespace zelvo::gl
