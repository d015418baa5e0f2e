// The one place that includes OpenGL ES 3.0, the phones' API; Mesa draws it in software where there is no GPU.
#pragma once

#include <GLES3/gl3.h>
