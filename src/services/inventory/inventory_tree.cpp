#include "services/inventory/inventory_tree.h"

#include "platform/text.h"

namespace keswin {

namespace {

std::string ValueText(const std::vector<std::pair<std::string, RegistryValue>>& values,
                      std::string_view name) {
    for (const auto& [value_name, value] : values) {
        if (text::EqualsNoCase(value_name, name)) {
            std::string data = value.data;
            if (!data.empty() && data.back() == '\0') data.pop_back();
            return data;
        }
    }
    return {};
}

void ReadChildren(InventoryNode& node, const std::string& key, bool objects) {
    for (const auto& sub : Registry::SubKeys(RegistryRoot::LocalMachine, key)) {
        auto child = std::make_unique<InventoryNode>();
        child->name = sub;
        const std::string path = key + "\\" + sub;
        const auto values = Registry::Values(RegistryRoot::LocalMachine, path);
        if (!values.empty()) {
            if (objects) {
                CObjectItem item{ValueText(values, "Name"), ValueText(values, "Description"),
                                 ValueText(values, "Module"), ValueText(values, "CLSID"), Guid{}};
                item.clsid = Guid::Parse(item.clsid_text).value_or(Guid{});
                child->object = std::move(item);
            } else {
                child->resource = CResourceItem{ValueText(values, "FileName"), ValueText(values, "Language"),
                                                ValueText(values, "TitleString")};
            }
        }
        ReadChildren(*child, path, objects);
        node.children.push_back(std::move(child));
    }
}

}  // namespace

std::unique_ptr<InventoryNode> InventoryNode::Read(std::string_view key, bool objects) {
    auto root = std::make_unique<InventoryNode>();
    ReadChildren(*root, std::string(key), objects);
    return root;
}

const InventoryNode* InventoryNode::Find(std::string_view path) const {
    const InventoryNode* node = this;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view first = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        const InventoryNode* next = nullptr;
        for (const auto& child : node->children) {
            if (text::EqualsNoCase(child->name, first)) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

bool PruneEmptyKeys(RegistryRoot root, const std::string& key) {
    bool all_gone = true;
    for (const auto& sub : Registry::SubKeys(root, key)) {
        const std::string path = key + "\\" + sub;
        if (PruneEmptyKeys(root, path) && Registry::Values(root, path).empty()) {
            all_gone = Registry::DeleteKey(root, path) && all_gone;
        } else {
            all_gone = false;
        }
    }
    return all_gone;
}

}  // namespace keswin
