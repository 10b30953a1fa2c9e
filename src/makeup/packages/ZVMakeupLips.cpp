/*
 * Offers the lipstick product, shared with lips_none, per face, with a CheckOnly gender, warnings
 * and logged updates.
 */
#include "makeup/layer_driver.h"

namespace zelvo::packages {

Package ZVMakeupLips() {
    using namespace makeup;
    return perFacePackage(
        "ZVMakeupLips", "Lipstick, face by face", products::lipstick(),
        {.gender = PerFaceDriver::Gender::CheckOnly, .complaint = Complaint::Warning, .logsUpdates = true});
}

}  // namespace zelvo::packages
