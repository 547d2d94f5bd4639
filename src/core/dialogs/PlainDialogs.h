#pragma once

#include "core/dialogs/BaseDialog.h"

// `DialogManager` serves these too, but the game has no occasion to open them, so each is an empty window.

class DebugADDialog : public BaseDialog {};
class DebugDialog : public BaseDialog {};
class DoubleCoinDialog : public BaseDialog {};
class DoubleNPCDialog : public BaseDialog {};
class PushDialog : public BaseDialog {};
