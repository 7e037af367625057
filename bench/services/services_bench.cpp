// Speed of the two things a session does for every buffer of host data: fire an event and pass a
// packet through a hose.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "utility/hose_packets.h"

namespace {

using namespace keswin;

// Benchmarks use their own data folder and the build's modules.
bool Prepare() {
    // The static initialiser runs once per process, so both benchmarks share one preparation and
    // later calls return the first result, a failure included.
    static const bool ready = [] {
        const auto home = std::filesystem::temp_directory_path() / "keswin-bench";
        std::filesystem::create_directories(home);
        setenv("KESWIN_HOME", home.c_str(), 1);
        // The final 0 keeps a module folder already set in the environment, while the data folder
        // above is overwritten in any case.
        setenv("KESWIN_MODULE_DIR", KESWIN_BUILD_MODULE_DIR, 0);
        for (const char* name : {"Wendle", "hose"}) {
            ModuleInstance* module = ModuleLoader::Load(files::ModuleDir() / (std::string(name) + ".so"));
            if (!module) return false;
            // Each module's registration is called before any benchmark asks for its classes;
            // CreateInstance and CoGetClassObject below come after Prepare for that reason.
            reinterpret_cast<DllPlainFunction>(module->GetExport("DllRegisterServer"))();
        }
        return true;
    }();
    return ready;
}

class Handled final : public CEventHandler {
public:
    int Dispatch(EVENT_RECORD*) override { return 1; }
};

void BM_FireEvent(benchmark::State& state) {
    if (!Prepare()) return state.SkipWithError("modules not found");
    auto manager = CreateInstance<IEventManager>(CLSID_EventManager);
    Handled a, b;
    EventHandle h = 0;
    // Two handlers are added under the same event name, and Fire uses the handle as the second
    // call leaves it.
    manager->AddHandler(&h, "RecordIncomingDataEvent", 0, &a);
    manager->AddHandler(&h, "RecordIncomingDataEvent", 0, &b);
    EventBlock block;
    for (auto _ : state) benchmark::DoNotOptimize(manager->Fire(h, 0, &block));
}
BENCHMARK(BM_FireEvent);

void BM_PutAndGetPacket(benchmark::State& state) {
    if (!Prepare()) return state.SkipWithError("modules not found");
    ComPtr<IClassFactory> factory;
    CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid());
    ComPtr<HOSEOB> hose;
    ComPtr<ILOOB> producer;
    ComPtr<ELOOB> consumer;
    factory->CreateInstance(nullptr, HOSEOB::kIid, hose.PutVoid());
    factory->CreateInstance(nullptr, ILOOB::kIid, producer.PutVoid());
    factory->CreateInstance(nullptr, ELOOB::kIid, consumer.PutVoid());
    consumer->Init(0);
    hose->Init(128);
    // Both ends and the hose are created and initialised before they are joined, and all of this
    // stays outside the timed loop.
    hose->Connect(producer.Get(), consumer.Get());
    for (auto _ : state) {
        // One packet is in flight at a time. GetBuffer stores the packet it takes out in p, and
        // that one is freed, so each pass ends with the hose drained. Only the length is set; the
        // contents are not filled in.
        HosePacket* p = AllocHosePacket();
        p->length = 1024;
        producer->PutBuffer(p);
        consumer->GetBuffer(&p);
        FreeHosePacket(p);
    }
    // Counts 1024 bytes a pass, matching the length given to each packet, so the report also shows
    // a byte rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
    hose->Stop();
}
BENCHMARK(BM_PutAndGetPacket);

}  // namespace

BENCHMARK_MAIN();
