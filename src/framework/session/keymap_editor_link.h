#pragma once

#include <string>

#include "interfaces/config.h"
#include "interfaces/kbd_map_editor.h"
#include "platform/com.h"

namespace keswin::session {

class CAllEmDoc;

/// The emulator session's link to the keyboard map editor component: creates the editor for the
/// session, keeps the session's auxiliary keyboard map name and reads and writes it in the session
/// file ("Keymap"/"AuxiliaryMap"). Owned by the emulator document; the Keyboard Maps dialog reaches
/// the editor through it.
class CKeymapEditorLink {
public:
    explicit CKeymapEditorLink(IEventManager* events);
    ~CKeymapEditorLink();
    CKeymapEditorLink(const CKeymapEditorLink&) = delete;
    CKeymapEditorLink& operator=(const CKeymapEditorLink&) = delete;

    /// Creates the editor and gives it the session's events; false when it cannot be created.
    bool CreateEditor(CAllEmDoc* document, int mode);
    IKbdMapEditor* editor() const { return editor_.Get(); }
    int mode() const { return mode_; }

    /// Reads the auxiliary map name (empty without a config or a value).
    void LoadSettings(IConfigReadWrite* config);
    /// Writes the document's current auxiliary map.
    bool SaveSettings(IConfigReadWrite* config);
    const std::string& auxiliary_map() const { return auxiliary_map_; }
    void set_auxiliary_map(std::string name) { auxiliary_map_ = std::move(name); }

    /// Opens the editor for `path` (empty: the default map; `new_map`: a new map). When the map
    /// saved there is the session's auxiliary map, the session takes it again at once, so that the
    /// keys do their new jobs. Gives the path of the map saved in the editor (empty: none, or a
    /// path longer than the editor can take, which is refused).
    std::string EditMap(const std::string& path, bool new_map);

private:
    ComPtr<IEventManager> events_;
    ComPtr<IKbdMapEditor> editor_;
    CAllEmDoc* document_ = nullptr;
    int mode_ = 0;
    std::string auxiliary_map_;
};

}  // namespace keswin::session
