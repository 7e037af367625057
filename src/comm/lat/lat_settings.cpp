#include "comm/lat/lat_settings.h"

#include "comm/lat/lat_strings.h"

namespace keswin::lat {

namespace {

LatPropertiesRunner g_runner = nullptr;
LatPasswordPrompt g_prompt = nullptr;

constexpr LatVariant kPlat{kPlatResourceKey,
                           "Comm-PATHWORKSLat",
                           strings::kPlatCaption,
                           strings::kPlatMenu,
                           strings::kPlatHelpFile,
                           1024,
                           false,
                           0};
constexpr LatVariant kSlat{kSlatResourceKey,
                           "Comm-MeridianSuperLat",
                           strings::kSlatCaption,
                           strings::kSlatMenu,
                           strings::kSlatHelpFile,
                           300,
                           true,
                           strings::kSlatNotLoaded};

}  // namespace

void SetLatUi(LatPropertiesRunner runner, LatPasswordPrompt prompt) {
    g_runner = runner;
    g_prompt = prompt;
}

LatPropertiesRunner GetLatPropertiesRunner() {
    return g_runner;
}

LatPasswordPrompt GetLatPasswordPrompt() {
    return g_prompt;
}

const LatVariant& PlatVariant() {
    return kPlat;
}

const LatVariant& SlatVariant() {
    return kSlat;
}

}  // namespace keswin::lat
