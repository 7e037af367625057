#pragma once

#include <filesystem>

#include "components/trace/trace_writer.h"
#include "interfaces/data_trace.h"
#include "services/hose/hose_tap.h"

namespace keswin::trace {

/// The trace component (`IDataTrace`): a session's Trace command starts it on the connection's two
/// hoses; every buffer that passes, in either direction, is written to a trace file in the user's
/// "trace" folder (readable by the user only) until the command stops it.
class CDataTrace final : public ComObject<IDataTrace> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    CDataTrace();

    int Init(IEventManager* events) override;
    int Start(TargetId view, HOSEOB* to_host, HOSEOB* from_host) override;
    int Stop(TargetId view) override;

    const std::filesystem::path& FilePath() const { return path_; }

protected:
    void OnFinalRelease() override;

private:
    ComPtr<IEventManager> events_;
    TraceWriter writer_;
    HoseTap to_host_, from_host_;
    std::filesystem::path path_;
};

}  // namespace keswin::trace
