/*
 * Checks a forwarding object that scripts can hold while the object behind it changes. Lookups and
 * calls made through its IDispatch reach whichever object is attached at that moment, and fail
 * with E_UNEXPECTED when there is none. The test attaches one object, swaps it for another and
 * detaches it, watching results and reference counts on the way.
 */
#include <gtest/gtest.h>

#include "utility/script_sink.h"

namespace keswin {
namespace {

// An automation object with one property, "Name".
class Named final : public ComObject<IDispatch> {
public:
    // The id 7 is arbitrary, but Invoke accepts no other, so a result shows that the sink passed
    // the id through unchanged.
    HRESULT GetIDOfName(std::string_view name, DispId* out) override {
        if (name != "Name") return DISP_E_UNKNOWNNAME;
        *out = 7;
        return S_OK;
    }
    HRESULT Invoke(DispId id, DispatchKind, std::vector<Variant>&, Variant* result) override {
        if (id != 7) return DISP_E_MEMBERNOTFOUND;
        *result = Variant(name);
        return S_OK;
    }
    std::string name;
};

TEST(ScriptSink, CallsGoToTheObjectAttachedNowAndFailWithNone) {
    ComPtr<IScriptSink> sink = CreateScriptSink();
    ASSERT_TRUE(sink);
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(sink->QueryInterface(IDispatch::kIid, reinterpret_cast<void**>(dispatch.Put())), S_OK);
    DispId id = 0;
    EXPECT_EQ(dispatch->GetIDOfName("Name", &id), E_UNEXPECTED);

    auto first = MakeComObject<Named>();
    first->name = "first";
    auto second = MakeComObject<Named>();
    second->name = "second";
    // A baseline, since the local pointer already holds a reference; the sink must add exactly one
    // and give it back when the object is replaced.
    const auto refs_before = first->RefCount();
    ASSERT_EQ(sink->AttachObject(first.Get()), S_OK);
    EXPECT_EQ(first->RefCount(), refs_before + 1);  // held while attached
    ASSERT_EQ(dispatch->GetIDOfName("Name", &id), S_OK);
    std::vector<Variant> none;
    Variant result;
    ASSERT_EQ(dispatch->Invoke(id, DispatchKind::PropertyGet, none, &result), S_OK);
    EXPECT_EQ(result.ToString(), "first");

    sink->AttachObject(second.Get());  // a replaced transfer method: the script keeps its object
    EXPECT_EQ(first->RefCount(), refs_before);
    // The id looked up on the first object is used again without a new lookup; it fits because
    // both objects are of the same class.
    ASSERT_EQ(dispatch->Invoke(id, DispatchKind::PropertyGet, none, &result), S_OK);
    EXPECT_EQ(result.ToString(), "second");

    sink->AttachObject(nullptr);
    EXPECT_EQ(dispatch->Invoke(id, DispatchKind::PropertyGet, none, &result), E_UNEXPECTED);
}

}  // namespace
}  // namespace keswin
