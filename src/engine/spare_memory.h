#pragma once

namespace zelvo {

/// Gives the heap's free pages back to the system. A large picture that was freed would otherwise stay resident, and
/// the next one, which seldom fits its hole exactly, would stand beside it.
void returnSpareMemory();

}  // namespace zelvo
