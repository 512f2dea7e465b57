#pragma once

class TFrmMain;

// Builds the quiz window's controls from its form definition and binds the
// event handlers by name.
void LoadFrmMainDefinition(TFrmMain& form);
