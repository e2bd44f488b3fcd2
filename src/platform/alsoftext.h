// SPDX-License-Identifier: GPL-3.0-or-later
// The few OpenAL Soft extensions that the sound output looks up at run time, for an OpenAL that
// ships no alext.h (emscripten's, over Web Audio, which has none of them: the output then finds
// them missing and does without).
#pragma once

#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_MONO_SOFT 0x1500
#define ALC_FLOAT_SOFT 0x1406
#define ALC_OUTPUT_LIMITER_SOFT 0x199A

typedef void(*LPALCDEVICEPAUSESOFT)(ALCdevice* device);
typedef void(*LPALCDEVICERESUMESOFT)(ALCdevice* device);
typedef ALCboolean(*PFNALCSETTHREADCONTEXTPROC)(ALCcontext* context);
typedef ALCdevice*(*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* devicename);
typedef ALCboolean(*LPALCISRENDERFORMATSUPPORTEDSOFT)(ALCdevice* device, ALCsizei freq,
                                                                   ALCenum channels, ALCenum type);
typedef void(*LPALCRENDERSAMPLESSOFT)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
