#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "framework/session/personality_entry.h"
#include "interfaces/inventory.h"
#include "platform/ui/document_template.h"

namespace keswin::host {

/// One kind of session that an installed personality module offers.
struct InstalledPersonality {
    std::string name;  ///< the inventory name ("Brantix")
    QString title;     ///< what New shows ("IBM 3270 display session")
    std::unique_ptr<ui::DocumentTemplate> document_template;
    /// The template of its sessions in a window of their own; null when it has none.
    std::unique_ptr<ui::DocumentTemplate> single_template;
};

/// Finds the personality modules that the inventory lists, loads each and builds its document
/// template from its "IsVarnelPersonalityDLL" export. Owned by the main window.
class PersonalityCatalog {
public:
    /// Reads the "Personality" category; modules that cannot be loaded are left out.
    void Load(IInventoryManager2* inventory, std::uint16_t language);
    const std::vector<InstalledPersonality>& Personalities() const { return personalities_; }
    /// The personality of that name, without regard to case, or null.
    InstalledPersonality* Find(std::string_view name);
    /// The template that opens a session file: the one its "Personality" key names, else the first.
    /// With `single`, that personality's single-window template when it has one.
    ui::DocumentTemplate* TemplateForFile(const std::string& file, bool single = false);

private:
    std::vector<InstalledPersonality> personalities_;
};

}  // namespace keswin::host
