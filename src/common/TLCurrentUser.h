#pragma once

#include <QString>

// Process-wide strings of the signed-in user and the store page; main thread
// only. TLCurrentUid is empty whenever nobody is signed in.
extern QString TLCurrentUid;
extern QString TLCurrentUserName;
extern QString TLAppStoreURL;
