#include "shell/other_windows.h"
