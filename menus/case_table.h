// The level slots and their cases: numbering, scene kind, the disease and patient model each slot deals, and the
// patient's name, sex and case texts.
//
// Levels -4 and -3 are the training operations, -2 the CT training (dealt but never started); 0 to 63 the regular
// slots, page p holding 4p to 4p + 3, and every slot with index % 4 == 3 a battlefield rescue. A slot that is no
// rescue has a type position (0 to 47) that indexes the level-type table and numbers its label.
#pragma once

#include <string>

#include "core/disease_mgr.h"

namespace engine {
class Random;
}

class CaseTable {
public:
    using DiseaseType = DiseaseMgr::DiseaseType;
    static constexpr int TextLines = 64;  // lines that each case-text table must hold

    static bool IsBattlefield(int level) { return level >= 0 && level % 4 == 3; }
    static int TypePosition(int slot) { return slot / 4 * 3 + slot % 4; }
    // 1 hospital, 2 elevator, 3 ambulance, 4 battlefield; 0 for the training levels and slots past the table.
    static int LevelType(int level);
    // The line of the case-text tables that a level shows.
    static int TextLineIndex(int level);

    // Deals the case of a level into the current case: a patient model 1..10, then the level's row. Level -1 has
    // no row and keeps the random model.
    static void SelectDiseaseAndPatient(int level, engine::Random& random);
    // Whether the level's row can deal that case, by any of its draws.
    static bool CanDeal(int level, DiseaseType type);
    static DiseaseType SelectAmputationType(engine::Random& random);
    static DiseaseType SelectLungOperationType(engine::Random& random);

    // The patient's sex, name and case texts into the player data, for the current patient model and the level.
    static void GeneratePatientInfo(int level, engine::Random& random);
    static std::string GeneratePatientName(bool isMale, engine::Random& random);
    static std::string GetDiseaseDescription(int strIndex);
    static std::string GetOperationStr(int strIndex);
};
