/*
 * Declares one recipe per animal, all with the same signature, so that callers can treat them
 * alike. Each adds its parts to the Figure it is given and returns nothing; HalloweenBear, for
 * instance, runs Bear on the same figure before adding a costume.
 */
#pragma once

#include "animals/figure.h"

namespace art::animals {

void Bear(Figure& figure);
void HalloweenBear(Figure& figure);
void PolarBear(Figure& figure);
void Panda(Figure& figure);
void Tiger(Figure& figure);
void Leopard(Figure& figure);
void Wolf(Figure& figure);
void Raccoon(Figure& figure);
void Rabbit(Figure& figure);

void Bull(Figure& figure);
void Holstein(Figure& figure);
void Buffalo(Figure& figure);
void Goat(Figure& figure);
void Sheep(Figure& figure);
void Pig(Figure& figure);
void Boar(Figure& figure);

void Horse(Figure& figure);
void Zebra(Figure& figure);
void Deer(Figure& figure);
void Camel(Figure& figure);
void Giraffe(Figure& figure);

void Elephant(Figure& figure);
void Rhinoceros(Figure& figure);
void Hippo(Figure& figure);

void Penguin(Figure& figure);
void Chick(Figure& figure);
void Chicken(Figure& figure);
void Goose(Figure& figure);
void Toucan(Figure& figure);

void Crocodile(Figure& figure);
void KomodoDragon(Figure& figure);
void Turtle(Figure& figure);

}  // namespace art::animals
