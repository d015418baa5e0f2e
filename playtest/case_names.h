// The cases by the names of `DiseaseMgr::DiseaseType`, for the state line, `level N CASE` and `--case`.
#pragma once

#include <optional>
#include <string_view>

#include "core/disease_mgr.h"

namespace playtest {

std::string_view CaseName(DiseaseMgr::DiseaseType type);
std::optional<DiseaseMgr::DiseaseType> CaseNamed(std::string_view name);
// The patient model that the case table deals with this case; nothing when no slot deals it.
std::optional<int> PatientFor(DiseaseMgr::DiseaseType type);

}  // namespace playtest
