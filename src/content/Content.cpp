#include "content/Content.h"

namespace content {

void RegisterContent() {}

}  // namespace content
