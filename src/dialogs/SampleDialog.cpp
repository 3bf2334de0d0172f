/*
 * Puts a sample score into the level points variable on opening, but only if it is missing or
 * empty, so points already set are kept.
 */
#include "dialogs/SampleDialog.h"

#include "ui/managers/UIVariablesManager.h"
#include "ui/neighbours/LayoutElementTypes.h"

namespace tovik {

void SampleDialog::initLayoutContent() {
    UIVariablesManager& variables = UIVariablesManager::current();
    const auto points = variables.getVariable(ui_variables::TEXTVAR_LEVEL_POINTS, false);
    if (!points || points->value().empty()) {
        variables.setVariable(ui_variables::TEXTVAR_LEVEL_POINTS, SAMPLE_POINTS);
    }
}

} // namespace tovik
