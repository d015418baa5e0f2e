// The kinds of instrument: the kind in hand, and the unit of the per-level step lists. No kind has the value 0.
#pragma once

enum class ToolType {
    ElecSaw = 1,
    Knife,
    Finger,
    Needle,
    Retractor,
    Lazer,
    Heart,
    Hammer,
    Bandage,
    Saw,
    Drill,
    Syringe,
    TweezersCutton,
    Tweezers,
    Spray,
    ChuChan,
    Adrenaline,
    BloodBag,
    SuperStypic,
    Expert,
    FingerAdvice
};
