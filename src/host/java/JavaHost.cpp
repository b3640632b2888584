#include "java/JavaHost.h"

#include <vector>

#include "engine/core/Log.h"

namespace drova {

namespace {

/// Leaves an exception pending when the class or the method is missing, or the method throws.
std::optional<int> invoke(JNIEnv& java, const HostMethod& method, std::span<const int> arguments) {
    jclass owner = java.FindClass(std::string(method.classPath).c_str());
    if (!owner) {
        return std::nullopt;
    }
    jmethodID target = java.GetStaticMethodID(owner, std::string(method.name).c_str(),
                                              std::string(method.signature).c_str());
    if (!target) {
        return std::nullopt;
    }
    std::vector<jvalue> values;
    for (const int argument : arguments) {
        values.push_back({.i = argument});
    }
    if (method.signature.ends_with('I')) {
        return java.CallStaticIntMethodA(owner, target, values.data());
    }
    java.CallStaticVoidMethodA(owner, target, values.data());
    return 0;
}

} // namespace

std::optional<int> JavaHost::call(const HostMethod& method, std::span<const int> arguments) {
    void* environment = nullptr;
    if (machine_.GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) {
        return std::nullopt;
    }
    JNIEnv& java = *static_cast<JNIEnv*>(environment);

    // The main loop may be one long native call, whose local references would otherwise pile up.
    constexpr jint kLocalReferences = 4;
    std::optional<int> result;
    if (java.PushLocalFrame(kLocalReferences) == JNI_OK) {
        result = invoke(java, method, arguments);
        java.PopLocalFrame(nullptr);
    }
    if (java.ExceptionCheck()) {
        java.ExceptionClear();
        logDebug("[JavaHost] Skipped %s", describeCall(method, arguments).c_str());
        return std::nullopt;
    }
    return result;
}

} // namespace drova
