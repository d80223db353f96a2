/*
 * Out-of-line count-word drops: each one frees the word once both its halves reach zero.
 */
#include "engine/Handle.h"

bool DropStrongReference(std::uint32_t* count) {
  --*count;
  bool objectDies = (*count & kStrongMask) == 0;
  if (*count == 0) delete count;
  return objectDies;
}

void DropWeakReference(std::uint32_t* count) {
  *count -= kWeakUnit;
  if (*count == 0) delete count;
}
