#pragma once
#include "SoundServer.h"

namespace soundserver {

// The daemon that main() started for this process (null while tests are only listed).
PrivateSoundServer* server();
void setServer(PrivateSoundServer* s);

}  // namespace soundserver
