/*
 * Writes one fixed line to the console log for each call.
 */
#include "shell/debug/TestingButtonScript.h"

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Temp {

void TestingButtonScript::OnButtonClicked() { Qev::ConsoleLog::Print("Button Clicked"); }

}  // namespace Vornel::Temp
