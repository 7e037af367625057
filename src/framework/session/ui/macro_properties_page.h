#pragma once

#include <filesystem>
#include <string>

#include "framework/session/macro_file_names.h"
#include "utility/ui/loc_property_page.h"

class QComboBox;

namespace keswin::session {

/// The Macros page of Session Options: the session's user and workgroup macro files, picked from
/// the macro files in the user and workgroup macro folders (shown without extension) or typed as a
/// new name. A name that is listed or left unchanged keeps its own file; a new name without an
/// extension gets ".vlm". Names with a folder in them are refused.
class CMacroPropertiesPage final : public CLocPropertyPage {
    Q_OBJECT
public:
    /// One side of the page: its folder, the session's file and the default file.
    struct Side {
        std::filesystem::path folder;
        std::string current;   ///< file name (a folder in it is ignored)
        std::string fallback;  ///< the personality's default file name
    };
    CMacroPropertiesPage(std::uint16_t language, Side user, Side workgroup);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;

    /// The chosen files, without folder: valid after the page applied (else the session's own).
    const std::string& UserFile() const { return user_file_; }
    const std::string& WorkgroupFile() const { return workgroup_file_; }

    QComboBox* UserCombo() const { return user_combo_; }
    QComboBox* WorkgroupCombo() const { return workgroup_combo_; }

private:
    void Fill(QComboBox* combo, const Side& side, MacroFileNames& names);
    bool Validate();

    Side user_;
    Side workgroup_;
    MacroFileNames user_names_;
    MacroFileNames workgroup_names_;
    std::string user_file_;
    std::string workgroup_file_;
    QComboBox* user_combo_;
    QComboBox* workgroup_combo_;
};

}  // namespace keswin::session
