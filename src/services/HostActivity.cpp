/*
 * Passes a call on to the host bridge with the activity's class name filled in. The signature is a
 * JNI descriptor, so "(II)V" takes two ints and returns nothing.
 */
#include "services/HostActivity.h"

#include "engine/Engine.h"

namespace drova {

std::optional<int> callHostActivity(std::string_view method, std::string_view signature,
                                    std::initializer_list<int> arguments) {
    constexpr std::string_view kActivity = "com/quorvane/vesk/MainActivity";
    return hostBridge().call({kActivity, method, signature}, arguments);
}

} // namespace drova
