// The operation camera's older name, kept for code that still says it; the camera lives in camera/.
#pragma once

#include "camera/operation_cam_mov.h"

using OperationCamera = OperationCamMov;
