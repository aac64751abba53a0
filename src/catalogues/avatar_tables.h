#pragma once

// The steps of Data::UpdateData that have a file of their own.
namespace Data {

void BuildCharacters();
void BuildHair();

}  // namespace Data
