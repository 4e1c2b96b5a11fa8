/*
 * Logs each complaint and copies it to every open scope, walking from innermost through outer_; a
 * scope unlinks itself when destroyed, so scopes must close in reverse order of opening.
 */
#include "profile/CatalogueProblems.h"

#include "platform/core/Log.h"

namespace tumbleton {
namespace {
CatalogueProblems* innermost = nullptr;
}  // namespace

CatalogueProblems::CatalogueProblems() : outer_(innermost) {
    innermost = this;
}

CatalogueProblems::~CatalogueProblems() {
    innermost = outer_;
}

void CatalogueProblems::Report(std::string_view line) {
    engine::Log::Error(line);
    for (CatalogueProblems* scope = innermost; scope; scope = scope->outer_) scope->lines_.emplace_back(line);
}

}  // namespace tumbleton
