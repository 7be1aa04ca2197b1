#pragma once

class QWidget;

// Tells the user, once per file, that saved data could not be read and where
// the unreadable file was put; installed when the home shell first shows.
void installStoredFileNotice(QWidget *host);
