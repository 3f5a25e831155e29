#pragma once

#include "tools/content/job.h"

/// Each stage looks after one folder of sources; content/README.md describes what they hold.
namespace Content
{

Jobs PlanFilms(const Sources& sources);
Jobs PlanPlaces(const Sources& sources);
Jobs PlanMaps(const Sources& sources);
Jobs PlanSprites(const Sources& sources);
Jobs PlanParticles(const Sources& sources);
Jobs PlanSounds(const Sources& sources);
Jobs PlanLocale(const Sources& sources);
Jobs PlanStories(const Sources& sources);
Jobs PlanDocuments(const Sources& sources);

} // namespace Content
