#pragma once

#include <QDialog>
#include <initializer_list>
#include <string>
#include <string_view>

#include "utility/languages.h"
#include "utility/ui/help.h"

class QDialogButtonBox;

namespace keswin {

/// The base of the suite's localised dialogs. A dialog is named by its template id and takes its
/// texts from the string table of a resource key in a language, so that one dialog serves every
/// translation of its module. Derived dialogs build their controls in the constructor (with `Text`)
/// and fill them in `OnInitDialog`, which runs once, just before the dialog first shows. F1 opens the
/// help set up with `SetDialogHelp`.
class CLocDialog : public QDialog {
    Q_OBJECT
public:
    CLocDialog(unsigned template_id, std::string_view resource_key, LanguageId language,
               QWidget* parent = nullptr);
    ~CLocDialog() override;

    unsigned TemplateId() const { return template_id_; }
    const std::string& ResourceKey() const { return resource_key_; }
    LanguageId Language() const { return language_; }
    /// String `id` of the dialog's resource key in its language.
    QString Text(unsigned id) const;

    /// Sets up help: the help file's string id and the topics of the controls. The dialog's own
    /// topic is its template id.
    void SetDialogHelp(unsigned help_file_id, std::initializer_list<HelpPair> pairs);
    const HelpTable& Help() const { return help_; }
    /// Opens the topic of the focused control; what the Help button and F1 do.
    void ShowHelp();

    /// A row of OK and Cancel (and Help) with the library's texts in the dialog's language, wired to
    /// `accept`, `reject` and `ShowHelp`; the caller puts it in its layout.
    QDialogButtonBox* StandardButtons(bool with_help = false);

    void setVisible(bool visible) override;

protected:
    /// Fills the controls; runs once, before the dialog first shows. The base does nothing and
    /// returns true.
    virtual bool OnInitDialog();

private:
    unsigned template_id_;
    std::string resource_key_;
    LanguageId language_;
    HelpTable help_;
    bool initialised_ = false;
};

}  // namespace keswin
