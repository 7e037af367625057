#include "framework/session/session_options.h"

#include "platform/profile.h"

namespace keswin::session {

int GetOptionsInt(std::string_view section, std::string_view key, int default_value) {
    return GetPrivateProfileInt(section, key, default_value, "Options");
}

QString LoadDocumentString(const Personality& personality, std::uint16_t language) {
    return QString::fromUtf8(personality.document_string.data(),
                             static_cast<qsizetype>(personality.document_string.size()));
}

}  // namespace keswin::session
