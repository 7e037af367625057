#include "ftp/ui/ftp_frame.h"

namespace keswin::ftp {

CFTPFrameMDI::CFTPFrameMDI(unsigned resource_id, QWidget* parent) : ui::FrameWindow(resource_id, parent) {
    setMinimumSize(500, 380);
}

}  // namespace keswin::ftp
