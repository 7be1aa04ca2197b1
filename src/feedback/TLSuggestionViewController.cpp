#include "feedback/TLSuggestionViewController.h"

TLSuggestionViewController::TLSuggestionViewController(QObject *parent) : TLBasicViewController(parent) {}
