// SPDX-License-Identifier: MIT
/* The reference to beat: the same dialogue in plain C stdio, nothing else. */
#include <stdio.h>

int no;
char name[30];
float avg;

int main(void) {
  printf("program by : Kelvadon No.23");
  printf("\nInput No:");
  scanf("%d", &no);
  printf("\nInput Your Name :");
  scanf("%29s", name);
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
