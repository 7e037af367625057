#include "emulator3270/ui/personality.h"

#include <string_view>

#include "emulator3270/ui/host_stream.h"
#include "framework/emulator/builtin_keymaps.h"
#include "framework/textdisp/text_disp_colors.h"

namespace keswin::tn3270 {

const session::Personality& BrantixPersonality() {
    return kBrantix;
}

const TextDispPersonality& Brantix3270Display() {
    static const TextDispPersonality record{kBrantix.resource_key,
                                            &Colours3270(),
                                            kBrantix.keyboard_type,
                                            &Brantix3270DefaultMap(),
                                            21,
                                            36,
                                            &C3270HostStream::CreateHostEngine};
    return record;
}

}  // namespace keswin::tn3270
