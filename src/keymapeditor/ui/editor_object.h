#pragma once

#include "interfaces/kbd_map_editor.h"
#include "platform/com.h"

namespace keswin::kbmed::ui {

/// The keyboard map editor object that a session creates by class identifier: keeps the session's
/// event manager (`SetSite`) and runs one modal editor window per `Edit`.
class CKbdMapEditor final : public ComObject<IKbdMapEditor> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    CKbdMapEditor();
    int SetSite(IEventManager* events) override;
    int Edit(TargetId parent, int mode, std::string* path, bool new_map, void* document) override;

private:
    void OnFinalRelease() override;

    ComPtr<IEventManager> events_;
};

}  // namespace keswin::kbmed::ui
