#include "utility/ui/frame_object.h"

#include <algorithm>

namespace keswin {

namespace {
std::vector<CFrameObject*>& Objects() {
    static std::vector<CFrameObject*> objects;
    return objects;
}
}  // namespace

CFrameObject::CFrameObject(QWidget* frame) : frame_(frame) {
    Objects().push_back(this);
}

CFrameObject::~CFrameObject() {
    std::erase(Objects(), this);
}

std::vector<QWidget*> CFrameObject::Frames() {
    std::vector<QWidget*> frames;
    for (const CFrameObject* object : Objects())
        if (object->frame_) frames.push_back(object->frame_);
    return frames;
}

}  // namespace keswin
