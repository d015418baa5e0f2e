/*
 * Converts the world positions of marker objects into a patient's local space, joins them into one
 * line of text and appends that line to a file when the component starts.
 */
#include "operation/write_data.h"

#include <fmt/format.h>

#include "platform/prefs/data_folder.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(WriteData);

void WriteData::Bind(engine::Fields& fields) {
    fields("patient", patient);
    fields("list", list);
    fields("container", container);
    fields("ballContainer", ballContainer);
    fields("centerBallContainer", centerBallContainer);
}

std::string WriteData::Line(const engine::Object& patient, const std::vector<engine::Handle<engine::Object>>& markers) {
    std::string line;
    for (const auto& marker : markers) {
        // Markers that are unset or gone are left out. The blank is put before each point but the
        // first, so points (1,2,3) and (4,5,6) give "1,2,3 4,5,6".
        if (!marker) continue;
        engine::vec3 p = patient.transform().InverseTransformPoint(marker->transform().position());
        line += fmt::format("{}{},{},{}", line.empty() ? "" : " ", p.x, p.y, p.z);
    }
    return line;
}

// The line goes into the folder of the player's save, whatever the scene says.
void WriteData::Start() {
    auto* store = world().Find<engine::PrefsStore>();
    std::filesystem::path file = store ? store->FilePath() : std::filesystem::path();
    // Without a prefs store the path stays empty, and nothing is written or logged.
    if (!patient || file.empty()) return;
    if (!engine::AppendLineUnder(file.parent_path(), FileName, Line(*patient, list)))
        engine::Log::Warning("the operate points could not be written under {}", file.parent_path().string());
}
