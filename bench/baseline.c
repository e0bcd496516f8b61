// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
/* The reference to beat: the same dialogue in plain C stdio, nothing else.
   NAME_CAPACITY and NAME_BYTES come from the build: the program's own figures. */
#include <stdio.h>

#define TEXT(x) #x
#define WORD_OF_AT_MOST(bytes) "%" TEXT(bytes) "s"

int no;
char name[NAME_CAPACITY];
float avg;

int main(void) {
  printf("program by : Kelvadon No.23");
  printf("\nInput No:");
  scanf("%d", &no);
  printf("\nInput Your Name :");
  scanf(WORD_OF_AT_MOST(NAME_BYTES), name);
  printf("\nInput Your avg :");
  scanf("%f", &avg);
  printf("\nYour No. %d ", no);
  printf("\nYour Name %s ", name);
  printf("\nAvg %.2f ", avg);
  printf("\n --------------------");
  printf("\n------ %s ", name);
  printf("\n------ %d ", no);
  printf("\n------ %f ", avg);
  return 0;
}
