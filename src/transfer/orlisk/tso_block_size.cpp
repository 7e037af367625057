#include "transfer/orlisk/tso_block_size.h"

#include "transfer/orlisk/orlisk_request.h"

namespace keswin::orlisk {

TsoBlockSize AdjustTsoBlockSize(int record_format, int lrecl, int block_size) {
    constexpr int kLargestBlock = 32760;
    constexpr int kVariableHeader = 8;
    TsoBlockSize result{block_size, lrecl};
    if (record_format == COrliskRequest::kFixed) {
        if (lrecl != 0 && block_size % lrecl != 0) {
            const int next = (block_size / lrecl + 1) * lrecl;
            result.block_size = next <= kLargestBlock ? next : (kLargestBlock / lrecl) * lrecl;
        }
    } else if (record_format == COrliskRequest::kVariable) {
        if (block_size < lrecl + kVariableHeader) result.block_size = lrecl + kVariableHeader;
        if (result.block_size > kLargestBlock) {
            result.block_size = kLargestBlock;
            result.lrecl = kLargestBlock - kVariableHeader;
        }
    }
    return result;
}

}  // namespace keswin::orlisk
