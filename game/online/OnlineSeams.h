#pragma once

// Puts the backend session, the cloud save and the notifications behind the core frame's seams.
void InstallOnlineSeams();
