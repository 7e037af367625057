#pragma once

#include <memory>
#include <vector>

#include "framework/session/script_document_link.h"
#include "platform/automation.h"

namespace keswin::session {

class CVarnBaseDoc;
class CSessionAutomation;

using SessionMember = DispatchEntry<CSessionAutomation>;
using SessionMembers = DispatchTable<CSessionAutomation>;

/// A session as scripts and other programs see it (the `Session` root of a macro): one automation
/// table of members, made of the session framework's rows, the emulator layer's rows and those
/// of the personality, in that order (the order gives the dispatch identifiers). Each member reads
/// or drives the document through the link; once the session has closed a member does nothing and
/// answers an empty value. UI thread.
class CSessionAutomation final : public ComObject<IDispatch> {
public:
    CSessionAutomation(std::shared_ptr<ScriptDocumentLink> link, const SessionMembers& members)
        : link_(std::move(link)), members_(members) {}

    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;

    CVarnBaseDoc* Document() const { return link_->Document(); }

private:
    std::shared_ptr<ScriptDocumentLink> link_;
    const SessionMembers& members_;
};

/// The members of every session document, in map order.
std::vector<SessionMember> SessionAutomationRows();

/// One name of `DoMenuFunction`: the command it runs and whether it is sent (the caller gets the
/// view's answer) or posted.
struct MenuFunction {
    const char* name;
    unsigned command;
    bool send;
};
/// The command of a menu-function name (matched with case); null when there is none.
const MenuFunction* FindMenuFunction(std::string_view name);

/// Helpers for member rows.
namespace automation {
/// The argument at `index`, or an error when the caller gave too few.
HRESULT Argument(const std::vector<Variant>& arguments, std::size_t index, Variant* out);
inline HRESULT Answer(Variant* result, Variant value) {
    if (result) *result = std::move(value);
    return S_OK;
}
}  // namespace automation

}  // namespace keswin::session
