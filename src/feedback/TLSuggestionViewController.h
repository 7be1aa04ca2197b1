#pragma once

#include "common/TLBasicViewController.h"

// The feedback conversation with the developers.
class TLSuggestionViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLSuggestionViewController(QObject *parent = nullptr);
};
