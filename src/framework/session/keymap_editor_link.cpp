#include "framework/session/keymap_editor_link.h"

#include <filesystem>

#include "framework/session/all_em_doc.h"
#include "platform/com_creation.h"

namespace keswin::session {

namespace {
constexpr std::size_t kEditorPathLimit = 259;
}  // namespace

CKeymapEditorLink::CKeymapEditorLink(IEventManager* events) : events_(events) {}

CKeymapEditorLink::~CKeymapEditorLink() = default;

bool CKeymapEditorLink::CreateEditor(CAllEmDoc* document, int mode) {
    document_ = document;
    mode_ = mode;
    auto editor = CreateInstance<IKbdMapEditor>(CLSID_KbdMapEditor);
    if (!editor) return false;
    editor_ = std::move(editor);
    return editor_->SetSite(events_.Get()) == 0;
}

void CKeymapEditorLink::LoadSettings(IConfigReadWrite* config) {
    auxiliary_map_.clear();
    if (config) config->RawGetString("Keymap", "AuxiliaryMap", "", &auxiliary_map_);
}

bool CKeymapEditorLink::SaveSettings(IConfigReadWrite* config) {
    if (document_) auxiliary_map_ = document_->GetAuxiliaryKeymap();
    if (config) config->RawWriteString("Keymap", "AuxiliaryMap", auxiliary_map_.c_str());
    return true;
}

std::string CKeymapEditorLink::EditMap(const std::string& path, bool new_map) {
    if (!editor_) return {};
    // The editor's path buffer holds 259 bytes and the NUL; a cut path would name another file.
    if (!new_map && path.size() > kEditorPathLimit) return {};
    std::string buffer = new_map ? std::string() : path;
    const std::string before = buffer;
    editor_->Edit(0, mode_, &buffer, new_map, document_);
    if (buffer == before && !new_map) buffer.clear();
    if (document_ && !buffer.empty()) {
        std::error_code error;
        const std::string current = document_->GetAuxiliaryKeymap();
        if (!current.empty() && std::filesystem::equivalent(current, buffer, error))
            document_->SetAuxiliaryKeymap(current);
    }
    return buffer;
}

}  // namespace keswin::session
