#pragma once

#include "tools/content/product_cache.h"

namespace Content
{

/// Makes everything that the sources describe, on all processors, printing a line for each stage that had work.
/// Throws Engine::CException with the errors of all sources that failed.
Products BuildContent(const Sources& sources, const ProductCache& cache);

/// Writes the main package and the language package into the folder.
void WritePackages(const Products& products, const std::filesystem::path& folder);

} // namespace Content
