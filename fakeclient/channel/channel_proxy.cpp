#include "fakeclient/channel/channel_proxy.h"

#include "fakeclient/channel/wire_codec.h"

namespace AolAutomation::FakeClient {

#define AOL_CHANNEL_PROXY_CALL(Result, Name, Parameters, Arguments)                           \
    Result ChannelProxy::Name Parameters {                                                    \
        return Wire::Decode<Result>(transport_(Wire::Command::Name, Wire::Encode Arguments)); \
    }
AOL_SCENARIO_OPERATIONS(AOL_CHANNEL_PROXY_CALL)
#undef AOL_CHANNEL_PROXY_CALL

}  // namespace AolAutomation::FakeClient
