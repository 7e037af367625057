#include "host/personality_catalog.h"

#include <cstdio>
#include <filesystem>

#include "interfaces/config.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace keswin::host {

void PersonalityCatalog::Load(IInventoryManager2* inventory, std::uint16_t language) {
    personalities_.clear();
    if (!inventory) return;
    InventoryNodeHandle category = nullptr;
    if (inventory->FindObject(nullptr, "Personality", &category) != 0 || !category) return;
    for (int index = 0;; ++index) {
        int is_folder = 0;
        std::string name;
        if (inventory->GetObjectChild(category, index, &is_folder, &name) != 0) break;
        InventoryNodeHandle node = nullptr;
        ITEMInfo info;
        if (inventory->FindObject(category, name.c_str(), &node) != 0 || !node) continue;
        if (inventory->GetObjectInfo(node, &info) != 0 || info.module.empty()) continue;
        // The catalogue names a module by its file name; it lies in the module folder.
        std::filesystem::path file = info.module;
        if (!file.has_parent_path()) {
            const auto found = files::FindNoCase(files::ModuleDir(), info.module);
            if (!found) continue;
            file = *found;
        }
        ModuleInstance* module = ModuleLoader::Load(file);
        if (!module) continue;
        auto entry = reinterpret_cast<session::IsVarnelPersonalityDLLFunction>(
            module->GetExport(session::kIsVarnelPersonalityDLL));
        session::PersonalityClasses classes;
        if (!entry || entry(&classes) != 1 || !classes.personality) continue;
        const QString document_string =
            QString::fromUtf8(classes.personality->document_string.data(),
                              static_cast<qsizetype>(classes.personality->document_string.size()));
        InstalledPersonality installed;
        installed.name = name;
        installed.document_template = std::make_unique<ui::DocumentTemplate>(
            classes.template_id, document_string, std::move(classes.classes));
        installed.title = installed.document_template->GetDocString(ui::DocumentTemplate::DocName);
        auto single = reinterpret_cast<session::IsVarnelPersonalityDLLFunction>(
            module->GetExport(session::kIsVarnelSDIPersonalityDLL));
        session::PersonalityClasses single_classes;
        if (single && single(&single_classes) == 1 && single_classes.personality) {
            const std::string_view text = single_classes.personality->document_string;
            installed.single_template = std::make_unique<ui::DocumentTemplate>(
                single_classes.template_id,
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                std::move(single_classes.classes));
        }
        // The title of the module's resources in the language, when it has one.
        InventoryNodeHandle resources = nullptr, resource = nullptr, translated = nullptr;
        char key[8];
        std::snprintf(key, sizeof key, "%4.4x", language);
        if (inventory->FindResourceEntry(nullptr, "Personality", &resources) == 0 && resources &&
            inventory->FindResourceEntry(resources, name.c_str(), &resource) == 0 && resource &&
            inventory->FindResourceEntry(resource, key, &translated) == 0 && translated) {
            std::string file, lang, title;
            if (inventory->GetResourceInfo(translated, &file, &lang, &title) == 0 && !title.empty())
                installed.title = QString::fromStdString(text::Cp1252ToUtf8(title));
        }
        personalities_.push_back(std::move(installed));
    }
}

InstalledPersonality* PersonalityCatalog::Find(std::string_view name) {
    for (auto& p : personalities_)
        if (text::EqualsNoCase(p.name, name)) return &p;
    return nullptr;
}

ui::DocumentTemplate* PersonalityCatalog::TemplateForFile(const std::string& file, bool single) {
    std::string named = GetPrivateProfileString("Session Settings", "Personality", "", file);
    std::error_code missing;
    if (named.empty() && std::filesystem::is_regular_file(file, missing)) {
        // An older session file names its personality once it is upgraded, which reading it
        // through the configuration service does (a missing or unreadable file is left alone).
        if (ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite)) {
            config->Open(file.c_str(), false, "", "");
            config->RawGetString("Session Settings", "Personality", "", &named);
        }
    }
    for (auto& p : personalities_) {
        const QString file_new = p.document_template->GetDocString(ui::DocumentTemplate::FileNewName);
        if (!named.empty() && text::EqualsNoCase(file_new.toStdString(), named))
            return single && p.single_template ? p.single_template.get() : p.document_template.get();
    }
    return personalities_.empty() ? nullptr : personalities_.front().document_template.get();
}

}  // namespace keswin::host
